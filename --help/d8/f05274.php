<?php
$x = 'lima hotel alpha echo';
$x .= 'juliet lima beta juliet echo delta foxtrot alpha foxtrot echo foxtrot echo';
$x .= 'beta foxtrot delta gamma echo golf hotel beta alpha hotel juliet juliet';
$x .= 'gamma hotel golf juliet beta golf foxtrot';
$x .= 'gamma delta juliet alpha gamma juliet delta';
$x .= 'delta delta beta';
echo strlen($x);
