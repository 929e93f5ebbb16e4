<?php
$x = 'beta echo hotel gamma juliet echo hotel gamma beta kilo';
$x .= 'delta lima juliet hotel hotel echo beta lima juliet gamma echo';
$x .= 'echo echo gamma juliet beta india kilo alpha';
$x .= 'hotel gamma beta kilo alpha beta';
$x .= 'kilo echo foxtrot golf lima gamma alpha golf beta india echo lima';
$x .= 'foxtrot echo alpha foxtrot echo golf delta hotel kilo';
echo strlen($x);
