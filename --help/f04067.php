<?php
$x = 'golf delta hotel';
$x .= 'hotel golf hotel juliet kilo alpha alpha echo gamma';
$x .= 'hotel lima beta beta beta gamma kilo kilo juliet';
$x .= 'hotel foxtrot beta gamma hotel delta echo foxtrot hotel juliet foxtrot kilo';
$x .= 'alpha delta beta foxtrot kilo alpha gamma';
$x .= 'golf delta alpha';
echo strlen($x);
