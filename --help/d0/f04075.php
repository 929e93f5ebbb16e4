<?php
$x = 'golf juliet juliet beta golf hotel golf gamma';
$x .= 'golf hotel lima';
$x .= 'kilo lima golf alpha lima golf kilo juliet beta hotel foxtrot';
$x .= 'foxtrot beta foxtrot golf india hotel delta golf india';
$x .= 'foxtrot foxtrot gamma hotel kilo juliet';
$x .= 'hotel foxtrot india india delta hotel beta';
$x .= 'gamma echo golf echo foxtrot foxtrot alpha alpha delta delta hotel';
$x .= 'hotel lima echo kilo golf foxtrot beta delta hotel foxtrot';
$x .= 'golf kilo foxtrot echo juliet echo kilo kilo hotel';
$x .= 'gamma beta foxtrot alpha lima lima';
echo strlen($x);
