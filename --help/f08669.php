<?php
$x = 'lima delta juliet';
$x .= 'beta juliet lima lima delta beta juliet golf';
$x .= 'echo beta india';
$x .= 'india echo india foxtrot foxtrot golf gamma hotel delta gamma kilo juliet';
$x .= 'echo beta juliet echo';
echo strlen($x);
