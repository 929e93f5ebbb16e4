<?php
$x = 'gamma lima gamma';
$x .= 'foxtrot delta india foxtrot lima golf beta delta delta golf lima';
$x .= 'hotel kilo alpha india echo beta gamma beta delta hotel alpha';
$x .= 'juliet beta beta echo';
$x .= 'juliet gamma alpha lima echo';
$x .= 'golf hotel beta lima echo beta beta juliet';
$x .= 'alpha golf gamma juliet beta golf alpha';
$x .= 'juliet juliet lima gamma golf beta kilo beta lima';
echo strlen($x);
