<?php
$x = 'beta kilo gamma lima lima india lima delta india golf india hotel';
$x .= 'delta gamma lima beta lima';
echo strlen($x);
