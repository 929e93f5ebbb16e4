<?php
$x = 'lima delta india gamma golf foxtrot beta';
$x .= 'lima hotel alpha';
$x .= 'delta delta kilo echo kilo hotel echo golf hotel gamma alpha';
$x .= 'kilo hotel india delta hotel beta';
$x .= 'kilo gamma kilo';
echo strlen($x);
