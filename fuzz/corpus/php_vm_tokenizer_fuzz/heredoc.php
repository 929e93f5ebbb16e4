<?php
$x = <<<EOT
  a $x
  EOT;
$y = <<<'N'
raw
N
