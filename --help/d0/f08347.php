<?php
$x = 'echo juliet delta alpha foxtrot foxtrot';
$x .= 'delta india india golf echo juliet delta alpha kilo gamma lima';
echo strlen($x);
