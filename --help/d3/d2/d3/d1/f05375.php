<?php
$x = 'gamma india india beta delta juliet beta gamma delta india lima india';
$x .= 'lima delta juliet kilo delta india india foxtrot hotel juliet alpha beta';
$x .= 'india kilo hotel';
$x .= 'alpha kilo juliet golf golf delta alpha alpha alpha india';
$x .= 'echo india kilo lima alpha gamma beta echo juliet hotel';
$x .= 'beta beta hotel india beta juliet';
$x .= 'gamma hotel golf';
$x .= 'lima lima golf echo kilo';
$x .= 'golf hotel india india kilo';
$x .= 'gamma kilo delta hotel hotel golf';
$x .= 'delta echo echo echo india golf golf';
echo strlen($x);
