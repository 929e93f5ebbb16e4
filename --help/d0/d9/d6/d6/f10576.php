<?php
$x = 'beta india juliet lima hotel echo lima beta';
$x .= 'golf delta beta alpha alpha alpha';
echo strlen($x);
