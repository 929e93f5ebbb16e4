<?php
$x = 'juliet juliet lima alpha alpha delta foxtrot india alpha delta';
$x .= 'juliet gamma beta delta';
$x .= 'alpha beta juliet india lima';
echo strlen($x);
