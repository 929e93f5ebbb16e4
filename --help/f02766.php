<?php
$x = 'echo juliet alpha echo gamma gamma kilo';
$x .= 'kilo delta delta kilo golf';
$x .= 'gamma juliet kilo hotel hotel golf alpha';
echo strlen($x);
