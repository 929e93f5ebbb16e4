<?php
$x = 'juliet india india alpha delta foxtrot alpha alpha echo foxtrot india';
$x .= 'lima foxtrot golf';
$x .= 'lima golf delta hotel gamma gamma echo echo';
$x .= 'lima hotel hotel alpha india hotel kilo alpha delta foxtrot';
$x .= 'foxtrot beta india india beta lima golf alpha';
$x .= 'lima echo lima alpha gamma';
$x .= 'foxtrot kilo lima foxtrot beta india echo lima';
$x .= 'alpha foxtrot delta echo beta gamma';
$x .= 'golf alpha juliet alpha gamma kilo hotel';
$x .= 'foxtrot echo alpha juliet';
$x .= 'hotel beta hotel';
echo strlen($x);
