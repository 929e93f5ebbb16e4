<?php
$x = 'delta india hotel kilo juliet gamma delta beta delta lima lima foxtrot';
$x .= 'golf alpha foxtrot golf echo delta lima gamma golf echo';
$x .= 'india juliet gamma echo gamma echo delta alpha lima kilo juliet';
$x .= 'kilo alpha alpha gamma gamma india juliet echo kilo juliet echo';
$x .= 'hotel delta lima delta delta';
$x .= 'gamma echo echo foxtrot';
echo strlen($x);
