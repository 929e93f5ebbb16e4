<?php
$x = 'india juliet echo juliet echo kilo lima foxtrot golf india';
$x .= 'alpha golf golf juliet';
$x .= 'golf hotel lima golf kilo kilo kilo juliet';
$x .= 'delta kilo alpha echo kilo india hotel delta foxtrot lima';
$x .= 'gamma gamma beta gamma golf';
$x .= 'golf delta juliet alpha kilo';
$x .= 'foxtrot hotel juliet';
$x .= 'juliet lima gamma hotel kilo lima';
$x .= 'foxtrot alpha alpha kilo';
$x .= 'golf echo alpha foxtrot echo india';
$x .= 'alpha gamma lima kilo juliet alpha hotel golf delta hotel hotel';
$x .= 'golf echo alpha hotel alpha gamma hotel foxtrot alpha delta juliet kilo';
$x .= 'juliet lima lima lima beta';
echo strlen($x);
