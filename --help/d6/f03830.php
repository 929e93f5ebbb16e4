<?php
$x = 'alpha juliet echo golf foxtrot foxtrot golf india lima hotel hotel lima';
$x .= 'echo echo hotel golf delta golf delta kilo echo golf lima';
$x .= 'delta golf delta foxtrot beta india india foxtrot beta';
$x .= 'lima beta delta beta hotel foxtrot india beta beta gamma kilo';
echo strlen($x);
