<?php
$x = 'alpha golf juliet beta juliet gamma hotel lima gamma lima hotel gamma';
$x .= 'golf golf gamma beta lima kilo india foxtrot gamma alpha juliet golf';
$x .= 'beta kilo delta delta';
echo strlen($x);
