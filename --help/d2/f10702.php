<?php
$x = 'juliet gamma echo echo beta hotel echo';
$x .= 'hotel foxtrot alpha lima lima alpha gamma alpha delta golf lima';
$x .= 'juliet delta juliet india beta echo';
$x .= 'india alpha delta india';
$x .= 'golf delta alpha gamma echo lima juliet india hotel';
$x .= 'alpha delta foxtrot hotel gamma hotel';
$x .= 'hotel delta hotel';
$x .= 'india india echo';
$x .= 'juliet gamma echo kilo india hotel';
echo strlen($x);
