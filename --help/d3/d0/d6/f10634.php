<?php
$x = 'hotel hotel alpha juliet golf kilo juliet juliet';
$x .= 'gamma beta lima alpha lima delta hotel lima foxtrot';
$x .= 'india india alpha lima lima lima juliet beta foxtrot';
$x .= 'kilo delta lima golf hotel gamma kilo lima foxtrot juliet kilo';
$x .= 'echo foxtrot foxtrot beta india golf alpha gamma hotel foxtrot foxtrot';
$x .= 'alpha gamma hotel';
$x .= 'juliet foxtrot echo juliet hotel lima';
$x .= 'echo hotel gamma';
echo strlen($x);
