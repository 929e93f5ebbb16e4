<?php
$x = 'hotel juliet echo delta beta alpha';
$x .= 'lima foxtrot echo lima gamma';
$x .= 'echo kilo hotel alpha gamma alpha gamma kilo kilo alpha echo beta';
$x .= 'foxtrot foxtrot alpha foxtrot echo india beta juliet';
$x .= 'echo echo hotel golf delta lima lima echo';
$x .= 'delta kilo alpha juliet gamma echo beta alpha';
$x .= 'kilo beta delta';
$x .= 'hotel gamma india india hotel hotel';
echo strlen($x);
