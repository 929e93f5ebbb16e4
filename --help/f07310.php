<?php
$x = 'gamma india india beta gamma foxtrot kilo beta hotel kilo golf';
$x .= 'delta gamma gamma hotel';
$x .= 'gamma kilo hotel golf alpha';
$x .= 'golf kilo alpha alpha hotel foxtrot juliet echo';
$x .= 'echo echo foxtrot kilo beta juliet beta beta';
$x .= 'india kilo delta delta foxtrot gamma india gamma kilo alpha golf';
echo strlen($x);
