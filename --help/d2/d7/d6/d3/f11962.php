<?php
$x = 'india beta foxtrot golf echo delta delta alpha alpha';
$x .= 'alpha india hotel echo juliet lima lima gamma india';
$x .= 'kilo golf india gamma golf alpha foxtrot beta kilo echo';
echo strlen($x);
