<?php
$x = 'alpha echo juliet lima';
$x .= 'gamma beta alpha echo echo echo kilo juliet gamma';
$x .= 'golf kilo gamma kilo gamma india delta juliet';
echo strlen($x);
