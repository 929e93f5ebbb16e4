<?php
$x = 'india juliet beta delta beta gamma echo';
$x .= 'hotel lima echo echo gamma gamma delta kilo';
$x .= 'india echo echo delta foxtrot kilo kilo alpha golf delta';
$x .= 'golf hotel foxtrot alpha echo';
$x .= 'india kilo juliet echo';
$x .= 'delta golf lima gamma lima beta juliet alpha gamma';
$x .= 'india foxtrot alpha foxtrot echo gamma juliet juliet foxtrot hotel foxtrot';
$x .= 'juliet india echo echo golf hotel delta india foxtrot kilo foxtrot lima';
$x .= 'gamma golf beta delta';
$x .= 'lima kilo alpha lima echo beta golf kilo kilo';
echo strlen($x);
