<?php
$x = 'hotel foxtrot beta echo juliet lima';
$x .= 'lima foxtrot india beta delta';
$x .= 'alpha foxtrot delta india beta';
$x .= 'beta gamma echo gamma';
$x .= 'kilo hotel alpha india echo foxtrot golf juliet alpha delta';
$x .= 'echo foxtrot gamma foxtrot delta foxtrot golf beta beta alpha lima lima';
$x .= 'gamma kilo echo golf golf';
$x .= 'lima gamma golf india';
echo strlen($x);
