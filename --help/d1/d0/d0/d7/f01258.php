<?php
$x = 'golf lima gamma delta juliet golf lima';
$x .= 'lima beta hotel kilo beta juliet delta';
$x .= 'foxtrot alpha hotel kilo echo echo foxtrot';
$x .= 'alpha alpha delta hotel delta echo';
$x .= 'kilo kilo beta juliet echo alpha gamma';
$x .= 'beta beta hotel beta india gamma juliet delta delta echo lima echo';
$x .= 'foxtrot golf hotel india echo gamma gamma golf lima hotel';
$x .= 'india hotel gamma echo';
$x .= 'juliet beta hotel golf kilo delta india foxtrot';
$x .= 'golf kilo hotel gamma india delta golf';
$x .= 'foxtrot beta delta beta foxtrot india golf india juliet lima foxtrot';
$x .= 'juliet india foxtrot alpha echo golf golf';
$x .= 'juliet india golf golf juliet alpha juliet echo lima';
$x .= 'delta beta foxtrot hotel alpha kilo';
$x .= 'hotel beta india india golf lima hotel india lima juliet';
$x .= 'delta beta lima hotel echo juliet juliet juliet hotel';
$x .= 'gamma hotel beta golf gamma hotel beta delta beta gamma india lima';
echo strlen($x);
