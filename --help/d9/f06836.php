<?php
$x = 'india hotel juliet kilo lima golf';
$x .= 'echo juliet echo gamma alpha foxtrot';
$x .= 'juliet alpha kilo juliet hotel foxtrot beta hotel lima beta golf gamma';
$x .= 'delta juliet hotel gamma';
$x .= 'india foxtrot gamma kilo delta hotel';
echo strlen($x);
