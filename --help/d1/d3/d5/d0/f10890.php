<?php
$x = 'golf foxtrot golf alpha lima foxtrot delta lima echo foxtrot juliet';
$x .= 'echo kilo beta gamma alpha india hotel gamma lima delta';
$x .= 'golf delta hotel echo';
$x .= 'hotel kilo kilo foxtrot foxtrot juliet echo delta alpha beta golf golf';
$x .= 'delta kilo kilo delta beta kilo hotel echo hotel alpha foxtrot alpha';
$x .= 'lima lima alpha juliet beta beta';
$x .= 'golf hotel foxtrot foxtrot echo';
echo strlen($x);
