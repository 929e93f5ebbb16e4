<?php
$x = 'delta lima foxtrot echo golf lima echo';
$x .= 'lima golf juliet';
echo strlen($x);
