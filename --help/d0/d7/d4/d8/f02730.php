<?php
$x = 'golf beta gamma golf lima echo';
$x .= 'echo beta lima gamma foxtrot delta kilo echo';
$x .= 'india foxtrot juliet golf';
$x .= 'kilo foxtrot foxtrot lima';
$x .= 'foxtrot india lima foxtrot juliet alpha alpha delta juliet lima';
$x .= 'gamma india hotel echo echo';
$x .= 'delta kilo juliet india india foxtrot beta juliet gamma beta';
$x .= 'india hotel lima echo india golf beta india foxtrot';
echo strlen($x);
