<?php
$x = 'golf delta beta juliet juliet alpha lima gamma india foxtrot';
$x .= 'kilo juliet lima echo';
$x .= 'beta foxtrot hotel india golf lima golf';
$x .= 'echo echo echo india delta foxtrot';
echo strlen($x);
