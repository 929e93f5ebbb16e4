<?php
$x = 'india beta beta hotel foxtrot beta alpha echo delta india hotel beta';
$x .= 'india golf delta gamma golf kilo';
$x .= 'hotel kilo beta';
$x .= 'gamma juliet gamma foxtrot kilo juliet delta alpha kilo hotel alpha';
$x .= 'lima beta juliet lima gamma';
$x .= 'alpha delta golf hotel india foxtrot';
$x .= 'gamma lima foxtrot';
$x .= 'echo delta beta india echo alpha lima alpha';
$x .= 'foxtrot gamma alpha echo delta delta foxtrot india india foxtrot beta';
$x .= 'juliet alpha kilo foxtrot lima echo india echo alpha india gamma echo';
$x .= 'gamma kilo beta';
$x .= 'lima foxtrot golf foxtrot';
echo strlen($x);
