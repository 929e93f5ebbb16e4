<?php
$x = 'echo foxtrot kilo kilo india golf juliet india india';
$x .= 'foxtrot beta beta echo alpha golf gamma echo gamma golf juliet echo';
$x .= 'india hotel delta india hotel lima juliet lima juliet alpha';
$x .= 'foxtrot kilo golf';
echo strlen($x);
