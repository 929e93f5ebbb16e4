<?php
$x = 'juliet india gamma foxtrot india foxtrot';
$x .= 'foxtrot golf kilo golf lima foxtrot hotel gamma';
$x .= 'beta golf alpha beta';
$x .= 'beta gamma juliet foxtrot delta lima beta india juliet foxtrot india';
$x .= 'gamma alpha echo';
$x .= 'golf juliet foxtrot echo';
$x .= 'echo kilo kilo kilo echo alpha hotel kilo echo hotel beta';
echo strlen($x);
