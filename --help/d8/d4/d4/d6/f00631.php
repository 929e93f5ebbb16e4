<?php
$x = 'foxtrot india delta hotel lima hotel alpha';
$x .= 'gamma delta kilo golf echo delta hotel hotel gamma';
$x .= 'delta delta echo hotel echo gamma echo gamma gamma';
$x .= 'hotel juliet hotel alpha echo echo lima beta beta delta kilo alpha';
$x .= 'hotel india lima juliet gamma alpha delta foxtrot foxtrot beta';
$x .= 'juliet gamma delta beta echo golf delta';
$x .= 'gamma lima delta juliet delta beta kilo hotel foxtrot echo delta';
$x .= 'alpha india alpha foxtrot alpha alpha golf';
$x .= 'kilo hotel alpha alpha delta hotel india alpha';
$x .= 'india juliet golf india golf juliet beta';
$x .= 'echo delta alpha kilo echo hotel india hotel echo delta';
$x .= 'hotel beta juliet delta kilo';
$x .= 'golf lima lima alpha alpha alpha india hotel gamma alpha';
$x .= 'golf foxtrot foxtrot beta delta';
echo strlen($x);
