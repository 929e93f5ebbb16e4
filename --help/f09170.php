<?php
$x = 'gamma gamma india beta golf echo hotel lima india foxtrot alpha gamma';
$x .= 'hotel alpha juliet gamma india juliet india echo juliet kilo juliet echo';
$x .= 'golf india delta foxtrot hotel india juliet juliet beta foxtrot gamma kilo';
$x .= 'echo india delta juliet alpha delta hotel juliet';
$x .= 'foxtrot beta golf lima foxtrot alpha foxtrot alpha juliet hotel alpha delta';
$x .= 'juliet beta juliet foxtrot echo lima delta echo echo';
$x .= 'kilo gamma lima beta hotel hotel beta india alpha delta beta';
echo strlen($x);
