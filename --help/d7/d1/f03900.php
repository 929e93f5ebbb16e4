<?php
$x = 'beta hotel golf delta lima';
$x .= 'alpha lima india beta juliet hotel hotel gamma foxtrot india';
$x .= 'alpha echo alpha india juliet alpha foxtrot';
$x .= 'golf juliet hotel alpha golf';
$x .= 'gamma hotel lima alpha echo alpha gamma alpha juliet beta beta delta';
$x .= 'beta gamma alpha';
echo strlen($x);
