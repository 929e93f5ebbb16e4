<?php
$x = 'juliet echo juliet india foxtrot india golf';
$x .= 'juliet delta foxtrot kilo foxtrot india foxtrot echo delta juliet juliet lima';
echo strlen($x);
