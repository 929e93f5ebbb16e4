<?php
$x = 'india beta gamma';
$x .= 'hotel hotel india foxtrot foxtrot';
$x .= 'foxtrot kilo hotel foxtrot foxtrot delta india kilo juliet lima echo';
$x .= 'foxtrot juliet gamma gamma beta';
$x .= 'echo india kilo juliet lima juliet gamma kilo';
$x .= 'kilo golf delta delta beta lima';
$x .= 'delta india beta hotel delta kilo lima';
echo strlen($x);
