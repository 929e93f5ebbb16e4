<?php
$x = 'foxtrot beta hotel golf golf india';
$x .= 'delta alpha foxtrot delta kilo gamma gamma delta lima foxtrot';
$x .= 'golf gamma echo gamma gamma kilo gamma hotel';
$x .= 'alpha foxtrot beta india echo hotel foxtrot juliet gamma echo alpha';
$x .= 'golf kilo golf echo india alpha beta';
$x .= 'golf alpha alpha lima hotel lima gamma beta delta delta lima';
$x .= 'alpha beta golf golf delta beta echo alpha delta lima delta delta';
$x .= 'india foxtrot india india foxtrot gamma echo';
echo strlen($x);
