<?php
$x = 'hotel foxtrot echo golf delta hotel alpha lima echo';
$x .= 'foxtrot foxtrot alpha hotel india golf hotel foxtrot alpha delta hotel';
$x .= 'juliet alpha echo hotel juliet lima echo gamma beta delta gamma lima';
echo strlen($x);
