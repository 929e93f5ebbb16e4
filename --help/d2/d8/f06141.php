<?php
$x = 'hotel hotel gamma beta juliet hotel alpha';
$x .= 'gamma delta beta golf alpha';
$x .= 'hotel golf kilo juliet echo gamma delta alpha echo india golf kilo';
$x .= 'india lima delta india india';
$x .= 'hotel india foxtrot juliet alpha juliet gamma gamma gamma';
$x .= 'golf kilo india hotel kilo golf delta delta echo';
echo strlen($x);
