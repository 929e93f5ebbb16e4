<?php
$x = 'foxtrot beta hotel india lima beta gamma lima lima foxtrot golf juliet';
$x .= 'kilo beta gamma kilo gamma juliet delta india beta echo india echo';
$x .= 'juliet hotel lima india gamma lima foxtrot echo';
$x .= 'foxtrot beta hotel gamma india beta beta beta';
$x .= 'hotel echo hotel kilo juliet kilo';
$x .= 'hotel lima golf foxtrot';
$x .= 'hotel beta india india gamma beta gamma india india hotel';
$x .= 'gamma echo delta beta lima';
$x .= 'gamma juliet lima gamma gamma hotel golf gamma echo kilo';
$x .= 'delta echo delta lima echo delta alpha lima';
echo strlen($x);
