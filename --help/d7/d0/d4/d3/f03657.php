<?php
$x = 'echo lima beta hotel';
$x .= 'delta india lima foxtrot delta alpha';
$x .= 'echo foxtrot echo india kilo echo';
$x .= 'india lima delta delta india lima echo kilo echo';
$x .= 'echo juliet beta delta india foxtrot india juliet';
$x .= 'golf foxtrot india gamma kilo gamma foxtrot hotel gamma lima echo beta';
echo strlen($x);
