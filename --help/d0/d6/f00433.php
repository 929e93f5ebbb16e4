<?php
$x = 'lima india lima gamma echo foxtrot beta beta lima lima';
$x .= 'alpha golf india foxtrot kilo golf alpha gamma hotel foxtrot beta echo';
$x .= 'foxtrot gamma echo beta juliet india india golf echo foxtrot';
$x .= 'india echo foxtrot echo india alpha hotel foxtrot';
echo strlen($x);
