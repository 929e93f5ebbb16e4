<?php
$x = 'beta delta lima hotel beta gamma delta foxtrot kilo';
$x .= 'india hotel delta golf delta echo echo';
$x .= 'kilo india gamma hotel';
$x .= 'lima foxtrot india kilo india kilo india juliet';
$x .= 'golf golf kilo golf lima beta delta india foxtrot';
$x .= 'lima gamma alpha gamma echo kilo lima foxtrot lima';
echo strlen($x);
