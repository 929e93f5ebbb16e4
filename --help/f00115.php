<?php
$x = 'foxtrot juliet lima echo kilo echo';
$x .= 'golf beta alpha echo alpha kilo kilo gamma lima echo';
echo strlen($x);
