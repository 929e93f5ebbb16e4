<?php
$x = 'foxtrot alpha juliet foxtrot';
$x .= 'echo gamma echo golf beta kilo gamma juliet golf golf';
$x .= 'foxtrot golf lima lima gamma delta hotel delta alpha juliet';
$x .= 'lima delta foxtrot alpha golf delta hotel lima gamma';
$x .= 'lima delta juliet juliet lima juliet india gamma echo india';
$x .= 'delta hotel beta foxtrot echo echo gamma golf lima golf hotel kilo';
$x .= 'india alpha india golf alpha india hotel';
$x .= 'golf delta india';
$x .= 'foxtrot alpha delta echo india hotel juliet delta echo kilo delta delta';
$x .= 'kilo golf kilo beta alpha';
$x .= 'alpha india alpha echo alpha';
$x .= 'alpha juliet echo beta juliet beta golf gamma lima';
$x .= 'gamma kilo delta lima beta beta';
$x .= 'lima hotel hotel foxtrot foxtrot';
$x .= 'gamma echo lima delta beta juliet juliet foxtrot gamma';
$x .= 'india alpha juliet juliet alpha foxtrot beta foxtrot';
echo strlen($x);
