<?php
$x = 'kilo foxtrot golf delta foxtrot hotel';
$x .= 'foxtrot gamma lima';
$x .= 'india india kilo kilo alpha echo juliet hotel echo kilo hotel delta';
$x .= 'kilo foxtrot lima gamma foxtrot alpha juliet echo echo lima';
echo strlen($x);
