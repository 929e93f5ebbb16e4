<?php
$x = 'beta alpha india lima';
$x .= 'golf india kilo kilo foxtrot lima beta gamma';
$x .= 'beta hotel gamma';
$x .= 'india juliet beta lima foxtrot alpha india';
$x .= 'golf delta golf echo echo delta delta';
$x .= 'india beta hotel delta india india foxtrot golf';
$x .= 'echo kilo lima hotel india';
echo strlen($x);
