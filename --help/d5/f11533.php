<?php
$x = 'lima lima lima alpha echo';
$x .= 'golf golf golf foxtrot lima';
$x .= 'echo golf beta delta hotel lima';
echo strlen($x);
