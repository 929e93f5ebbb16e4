<?php
$x = 'hotel juliet gamma alpha echo beta hotel delta juliet lima';
$x .= 'beta beta beta lima';
$x .= 'india echo foxtrot india delta foxtrot juliet juliet delta echo';
$x .= 'gamma golf alpha juliet lima';
$x .= 'juliet juliet foxtrot foxtrot india foxtrot echo kilo alpha echo golf';
echo strlen($x);
