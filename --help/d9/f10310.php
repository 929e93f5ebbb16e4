<?php
$x = 'beta india hotel foxtrot beta echo gamma lima';
$x .= 'india lima hotel kilo echo';
$x .= 'delta india india delta foxtrot hotel alpha hotel';
$x .= 'echo delta juliet gamma';
$x .= 'echo hotel delta foxtrot alpha delta';
$x .= 'hotel gamma gamma india';
$x .= 'beta juliet beta beta echo lima gamma alpha delta';
$x .= 'kilo juliet lima lima alpha golf hotel delta';
$x .= 'gamma echo juliet kilo foxtrot delta gamma echo juliet golf golf';
$x .= 'juliet gamma golf foxtrot golf lima beta echo gamma';
$x .= 'alpha echo alpha echo alpha echo delta gamma';
$x .= 'alpha india echo hotel golf foxtrot';
$x .= 'foxtrot echo india gamma';
$x .= 'juliet beta hotel india lima echo';
$x .= 'hotel beta gamma kilo alpha alpha beta kilo kilo';
$x .= 'gamma gamma india';
$x .= 'gamma india hotel india golf foxtrot golf';
echo strlen($x);
