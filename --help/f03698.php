<?php
$x = 'beta india beta india gamma alpha delta foxtrot lima';
$x .= 'foxtrot foxtrot juliet india echo';
$x .= 'echo echo foxtrot lima lima gamma alpha';
$x .= 'india echo juliet golf kilo juliet india golf kilo lima golf';
echo strlen($x);
