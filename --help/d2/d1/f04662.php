<?php
$x = 'echo delta india beta juliet lima lima golf gamma india lima beta';
$x .= 'golf delta hotel golf golf alpha golf gamma kilo';
$x .= 'foxtrot delta lima alpha alpha juliet lima lima foxtrot golf delta india';
$x .= 'golf juliet india gamma kilo juliet juliet gamma alpha delta delta';
$x .= 'golf gamma gamma kilo';
$x .= 'delta echo india gamma delta juliet hotel';
$x .= 'juliet echo kilo gamma kilo beta hotel hotel lima';
$x .= 'juliet juliet alpha juliet hotel delta india delta';
echo strlen($x);
